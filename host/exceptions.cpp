/*
 * Stores an error code with optional text and builds the system description only when what() is
 * first called.
 */
#include "exceptions.h"

#include <utility>

#include "pal.h"

BaseException::BaseException(uint32_t error_code) : m_error_code(error_code) {}

BaseException::BaseException(uint32_t error_code, std::string message)
    : m_error_code(error_code), m_message(std::move(message)) {}

BaseException::BaseException(std::string message) : m_error_code(0), m_message(std::move(message)) {}

BaseException::BaseException(std::string prefix, uint32_t error_code)
    : m_prefix(std::move(prefix)), m_error_code(error_code) {}

BaseException::~BaseException() = default;

const char* BaseException::what() const noexcept {
    // The built text is cached in the mutable member, so the returned pointer outlives this call.
    // An empty message passed in counts as none.
    if (m_message.empty()) {
        try {
            std::string text = m_prefix;
            if (!m_prefix.empty() && m_error_code != 0)
                text += ": ";
            text += pal::to_error_string(m_error_code);
            m_message = std::move(text);
        } catch (...) {
            // Building the text may throw, which would terminate the program from a noexcept
            // function.
            return "BaseException";
        }
    }
    return m_message.c_str();
}

HostException::~HostException() = default;
