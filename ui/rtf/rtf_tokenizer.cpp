// Splits RTF bytes into tokens; tolerant of truncated and malformed input.
#include "rtf/rtf_tokenizer.h"

#include <algorithm>
#include <limits>

namespace tarvel::rtf {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Carriage returns and line feeds only make RTF easier to mail around; NUL bytes mean nothing.
bool isIgnored(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

}  // namespace

Token Tokenizer::next() {
    while (m_pos < m_input.size()) {
        const char c = m_input[m_pos];
        if (c == '{' || c == '}') {
            ++m_pos;
            Token token;
            token.type = c == '{' ? TokenType::GroupStart : TokenType::GroupEnd;
            return token;
        }
        if (c == '\\') {
            return readControl();
        }
        if (isIgnored(c)) {
            ++m_pos;
            continue;
        }
        return readText();
    }
    return {};
}

Token Tokenizer::readControl() {
    ++m_pos;  // the backslash
    Token token;
    if (m_pos >= m_input.size()) {
        return token;  // a lone backslash at the very end
    }
    const char c = m_input[m_pos];
    if (isLetter(c)) {
        const qsizetype start = m_pos;
        while (m_pos < m_input.size() && isLetter(m_input[m_pos])) {
            ++m_pos;
        }
        token.type = TokenType::ControlWord;
        token.word = m_input.sliced(start, m_pos - start);

        bool negative = false;
        if (m_pos + 1 < m_input.size() && m_input[m_pos] == '-' && isDigit(m_input[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        if (m_pos < m_input.size() && isDigit(m_input[m_pos])) {
            // Every digit is consumed, but the value stops growing once it leaves the 32-bit
            // range, so no run of digits can overflow it.
            constexpr std::int64_t cap = std::int64_t{1} << 32;
            std::int64_t value = 0;
            while (m_pos < m_input.size() && isDigit(m_input[m_pos])) {
                if (value < cap) {
                    value = value * 10 + (m_input[m_pos] - '0');
                }
                ++m_pos;
            }
            if (negative) {
                value = -value;
            }
            value = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max());
            token.hasParameter = true;
            token.parameter = static_cast<std::int32_t>(value);
        }
        if (m_pos < m_input.size() && m_input[m_pos] == ' ') {
            ++m_pos;  // the delimiting space belongs to the control word
        }
        return token;
    }
    ++m_pos;
    if (c == '\'') {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_input.size() && hexValue(m_input[m_pos]) >= 0) {
            value = value * 16 + hexValue(m_input[m_pos]);
            ++digits;
            ++m_pos;
        }
        if (digits == 2) {
            token.type = TokenType::HexByte;
            token.byte = static_cast<unsigned char>(value);
            return token;
        }
        // A truncated escape stays a symbol of its own, which the reader ignores.
    }
    token.type = TokenType::ControlSymbol;
    token.symbol = c == '\r' ? '\n' : c;
    return token;
}

Token Tokenizer::readText() {
    const qsizetype start = m_pos;
    while (m_pos < m_input.size()) {
        const char c = m_input[m_pos];
        if (c == '\\' || c == '{' || c == '}' || isIgnored(c)) {
            break;
        }
        ++m_pos;
    }
    Token token;
    token.type = TokenType::Text;
    token.word = m_input.sliced(start, m_pos - start);
    return token;
}

}  // namespace tarvel::rtf
