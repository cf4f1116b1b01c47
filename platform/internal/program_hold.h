// A modal window holds the rest of the program: every other window of it that
// is on screen when the modal one opens (the main frame's parts, sheets,
// palettes, popups, an outer modal window) takes no input until it ends, and
// the modal window takes the activation back when the player activates one of
// them. Holds nest: the innermost holds every other window, the outer one
// among them, and gives them back when it ends, each with the keyboard on the
// control that had it. Windows opened while a hold lasts (a popup of the
// modal dialog) are not held.
#pragma once

#include <QPointer>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

class QObject;
class QWidget;

namespace platform::detail {

class ProgramHold {
public:
    explicit ProgramHold(QWidget* holder);
    ~ProgramHold();
    ProgramHold(const ProgramHold&) = delete;
    ProgramHold& operator=(const ProgramHold&) = delete;

private:
    QPointer<QWidget> m_holder;
    std::vector<QPointer<QWidget>> m_disabled;
    std::vector<QPointer<QWidget>> m_watched;
    // Each held window's control with the keyboard, which taking the input
    // away clears.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> m_focus;
    QObject* m_activation;
    size_t m_depth = 0;
};

}  // namespace platform::detail
