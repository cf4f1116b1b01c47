// An environment variable set for the life of the object (null: unset); the
// previous value comes back afterwards.
#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            m_old = old;
            m_had = true;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(m_had ? m_old.c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const char* value) const
    {
        if (value) {
            setenv(m_name.c_str(), value, 1);
        } else {
            unsetenv(m_name.c_str());
        }
    }

    std::string m_name;
    std::string m_old;
    bool m_had = false;
};

}  // namespace testing_support
