#pragma once
// The C++20 coroutine library, or, where the standard library still has it only as
// <experimental/coroutine> (the browser build's libc++), the same names brought into std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
