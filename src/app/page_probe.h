#pragma once
// The browser build's page asks the running game through skyramp_ask(line) (page_probe_web.cpp).

namespace app {

class FrameLoop;

// The loop the page's questions go to; null once it has ended.
void setProbedLoop(FrameLoop* loop);

}  // namespace app
