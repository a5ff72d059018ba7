#pragma once
// Reads the current context's back buffer and writes it as a PNG file.

#include <filesystem>

namespace engine {

// False with one log line when the pixels cannot be read or the file cannot be written.
bool WriteBackBufferPng(int width, int height, const std::filesystem::path& path);

}  // namespace engine
