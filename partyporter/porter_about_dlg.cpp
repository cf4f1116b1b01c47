/*
 * Builds the about box on template 100; CDialog runs it.
 */
#include "partyporter/porter_about_dlg.h"

#include "platform/win_types.h"

namespace {

constexpr platform::UINT kTemplate = 100;

}  // namespace

CPorterAboutDlg::CPorterAboutDlg(CWnd* parent) : CDialog(kTemplate, parent) {}
