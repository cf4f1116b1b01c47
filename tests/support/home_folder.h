// HOME set to a folder for the life of the object (null: unset), which is
// what drive H: stands for; the previous value comes back afterwards.
#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

class HomeFolder {
public:
    explicit HomeFolder(const char* home)
    {
        if (const char* old = std::getenv("HOME")) {
            m_old = old;
            m_had = true;
        }
        if (home) {
            setenv("HOME", home, 1);
        } else {
            unsetenv("HOME");
        }
    }
    ~HomeFolder()
    {
        if (m_had) {
            setenv("HOME", m_old.c_str(), 1);
        } else {
            unsetenv("HOME");
        }
    }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    std::string m_old;
    bool m_had = false;
};

}  // namespace testing_support
