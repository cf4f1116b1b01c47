// The installed Ming face that draws every text of the program: whether the
// window system has it, and what to tell when it hasn't. Without it Qt draws
// the texts with another face, and every picture with a text in it is
// another picture.
#pragma once

#include <string>

namespace platform {

// The face's name, and the Debian package that installs it.
constexpr const char* kMingFaceName = "AR PL UMing";
constexpr const char* kMingFacePackage = "fonts-arphic-uming";

// The family of the face Qt draws a request for the Ming face with (its font
// file's own name, not the name asked for): kInstalledMingFamily when the
// face is installed, another family, or "", when it is not.
std::string DrawnMingFamily();

bool HasMingFace();

// What is missing and how to install it, naming the face drawn in its place.
std::string MissingMingFaceText();

}  // namespace platform
