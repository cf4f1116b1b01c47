// CCmdTarget: the base of every object of the framework that handles
// commands; it lends them the application's wait cursor.
#pragma once

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    void BeginWaitCursor();
    void EndWaitCursor();
};
