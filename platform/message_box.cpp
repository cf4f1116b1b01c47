/*
 * Shows a box through the installed backend and passes the time it stood open to
 * AddMessageBoxWait. Without a backend, caption and text are converted by Cp950ToNative and
 * printed, and the answer follows from the button type alone.
 */
#include "platform/message_box.h"

#include <chrono>
#include <cstdio>
#include <ratio>
#include <string>

#include "platform/native_names.h"
#include "platform/startup_time.h"

namespace platform {

namespace {
MessageBoxBackend* g_backend = nullptr;

int CautiousAnswer(unsigned type)
{
    // The mask drops the icon and modal bits: MB_YESNO with MB_ICONQUESTION is 0x24, which leaves
    // 0x4 and answers IDNO.
    switch (type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    default: return IDCANCEL;
    }
}
}  // namespace

MessageBoxBackend* SetMessageBoxBackend(MessageBoxBackend* backend)
{
    MessageBoxBackend* previous = g_backend;
    g_backend = backend;
    return previous;
}

const char* DefaultMessageBoxCaption() { return "VG95"; }

int MessageBox(const char* text, const char* caption, unsigned type)
{
    if (g_backend) {
        const auto shown = std::chrono::steady_clock::now();
        const int answer = g_backend->Show(text, caption, type);
        detail::AddMessageBoxWait(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - shown).count());
        return answer;
    }
    const std::string shownCaption = Cp950ToNative(caption ? caption : DefaultMessageBoxCaption());
    const std::string shownText = Cp950ToNative(text ? text : "");
    std::fprintf(stderr, "[%s] %s\n", shownCaption.c_str(), shownText.c_str());
    return CautiousAnswer(type);
}

}  // namespace platform
