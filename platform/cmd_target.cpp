/*
 * Passes +1 and -1 to DoWaitCursor, so each begin needs an end.
 */
#include "platform/cmd_target.h"

#include "platform/cursor.h"

void CCmdTarget::BeginWaitCursor() { platform::DoWaitCursor(1); }

void CCmdTarget::EndWaitCursor() { platform::DoWaitCursor(-1); }
