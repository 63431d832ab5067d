#pragma once
// Whether work that could as well run on the calling thread (painting rows, synthesising sounds,
// warming pictures) may start threads of its own. Not in the browser: there a new thread needs
// a web worker that only the page's thread can hand out, which it cannot do while the game
// starts, so the few workers made with the page are kept for the threads the game needs.
namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool kSpareThreads = false;
#else
inline constexpr bool kSpareThreads = true;
#endif

}  // namespace engine
