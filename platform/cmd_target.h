// CCmdTarget: the base of every object of the framework that handles
// commands; it lends them the application's wait cursor.
#pragma once

#include "platform/object.h"

class CCmdTarget : public CObject {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    ~CCmdTarget() override = default;

    void BeginWaitCursor();
    void EndWaitCursor();
};
