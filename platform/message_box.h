// Message boxes. Game code calls MessageBox; what shows the box is a backend
// installed by the program (a real window) or by the tests (a recorder that
// answers from a script).
#pragma once

namespace platform {

enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_TYPEMASK = 0xF,
    MB_ICONHAND = 0x10,
    MB_ICONERROR = MB_ICONHAND,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = MB_ICONINFORMATION,
    MB_ICONMASK = 0xF0,
    MB_SYSTEMMODAL = 0x1000,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    // caption may be null: the box then has the default caption.
    virtual int Show(const char* text, const char* caption, unsigned type) = 0;
};

// Installs the backend (null restores the fallback) and returns the previous one.
MessageBoxBackend* SetMessageBoxBackend(MessageBoxBackend* backend);

// Shows a box and returns the button chosen (IDOK, IDCANCEL, IDYES, IDNO).
// Without a backend the text goes to the standard error stream and the box
// answers its most cautious button: OK for a notice, otherwise Cancel or No.
int MessageBox(const char* text, const char* caption, unsigned type);

// The default caption of a box shown without one.
const char* DefaultMessageBoxCaption();

}  // namespace platform
