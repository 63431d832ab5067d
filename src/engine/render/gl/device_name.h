#pragma once
// The name of the GL device in use, such as "llvmpipe (LLVM 15.0.6, 256 bits)". Browsers hide
// it behind "WebKit WebGL" and tell the real one through an extension of their own.
#include <string>

namespace engine::gl {

std::string deviceName();

}  // namespace engine::gl
