// Shared by platform's dialog sources: making a template's controls and the
// objects over them. Not for the game's folders.
#pragma once

#include "platform/dialog_template.h"
#include "platform/win_types.h"

class CWnd;
class QWidget;

namespace platform::detail {

// Makes the widget of a template control inside parentWidget, at its place
// in pixels of these units; its notifications go to the window notify as
// WM_COMMAND and WM_HSCROLL. previous is the control made before it (the
// buddy of an up-down control), or null.
QWidget* CreateControlWidget(CWnd* notify, const DialogControlTemplate& control, QWidget* parentWidget,
                             DialogBaseUnits units, QWidget* previous);
// A new object of the class that serves a control of this kind and style.
CWnd* NewControlObject(ControlKind kind, DWORD style);
// The radio group of a control (0 for controls outside groups).
int ControlGroup(const QWidget* widget);
void SetControlGroup(QWidget* widget, int group);
bool IsPushButton(const QWidget* widget);
bool IsRadioButton(const QWidget* widget);
bool IsCheckable(const QWidget* widget);
bool IsMultiLineEditWantingReturn(const QWidget* widget);
void SetChecked(QWidget* widget, int check);
int Checked(const QWidget* widget);
// The style a control was made with.
DWORD ControlStyle(const QWidget* widget);

}  // namespace platform::detail
