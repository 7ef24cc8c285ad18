#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "utils.h"

// Exception carrying an error code, an optional prefix and an optional message.
// Without a message, what() reads "<prefix>: <system text of the code>".
class VELMORA_HOST_LOCAL BaseException : public std::exception {
public:
    explicit BaseException(uint32_t error_code);
    BaseException(uint32_t error_code, std::string message);
    explicit BaseException(std::string message);
    BaseException(std::string prefix, uint32_t error_code);
    ~BaseException() override;

    const char* what() const noexcept override;
    uint32_t error_code() const { return m_error_code; }

private:
    std::string m_prefix;
    uint32_t m_error_code;
    mutable std::string m_message;
};

// Failure of the CLR host.
class VELMORA_HOST_LOCAL HostException : public BaseException {
public:
    using BaseException::BaseException;
    ~HostException() override;
};
