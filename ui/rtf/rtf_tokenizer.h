// Splits RTF bytes into groups, control words, control symbols, escaped bytes and text runs.
#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace tarvel::rtf {

enum class TokenType {
    End,
    GroupStart,
    GroupEnd,
    ControlWord,    // \name with an optional numeric parameter
    ControlSymbol,  // \ and one non-letter, such as \~ or \*
    HexByte,        // \'hh
    Text,           // a run of plain bytes; line breaks and NUL bytes never appear in it
};

struct Token {
    TokenType type = TokenType::End;
    QByteArrayView word;  // ControlWord: its letters; Text: the run
    bool hasParameter = false;
    std::int32_t parameter = 0;  // clamped to the 32-bit range
    char symbol = 0;             // ControlSymbol
    unsigned char byte = 0;      // HexByte
};

// Every token but End consumes at least one byte, so reading a whole input takes linear time.
class Tokenizer {
  public:
    explicit Tokenizer(QByteArrayView input) : m_input(input) {}

    Token next();

  private:
    Token readControl();
    Token readText();

    QByteArrayView m_input;
    qsizetype m_pos = 0;
};

}  // namespace tarvel::rtf
