// The SDL2 + OpenGL backend is being written; this file keeps the library non-empty.
