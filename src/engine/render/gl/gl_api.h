#pragma once
// The GL entry points: desktop OpenGL 3.3 through GLEW, or in the browser WebGL2, which is
// OpenGL ES 3.0 with no loader.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>  // the anisotropic filtering extension's names
#else
#include <GL/glew.h>
#endif
