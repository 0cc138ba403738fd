// Helpers for the RTF tests: reading a document and describing its paragraphs as runs.
#pragma once

#include <QGuiApplication>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "rtf/rtf_reader.h"

namespace tarvel::test {

// A stretch of one paragraph in one size and weight; adjacent fragments that differ in
// nothing else are merged, so a run is what a reader of the page sees.
struct Run {
    QString text;
    qreal points = 0;
    bool bold = false;

    friend bool operator==(const Run&, const Run&) = default;
};

inline QString describe(const QList<Run>& runs) {
    QStringList parts;
    for (const Run& run : runs) {
        QString text = run.text;
        text.replace(u'\t', QStringLiteral("\\t"));
        parts.append(QStringLiteral("[%1 %2%3]")
                         .arg(text)
                         .arg(run.points)
                         .arg(run.bold ? QStringLiteral(" bold") : QString()));
    }
    return parts.join(u' ');
}

// An empty paragraph is one run with no text in the format of its paragraph mark.
inline QList<Run> runsOf(const QTextBlock& block) {
    QList<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const Run run{fragment.text(), format.fontPointSize(), format.fontWeight() >= QFont::Bold};
        if (!runs.isEmpty() && runs.back().points == run.points && runs.back().bold == run.bold) {
            runs.back().text += run.text;
        } else {
            runs.append(run);
        }
    }
    if (runs.isEmpty()) {
        const QTextCharFormat format = block.charFormat();
        runs.append({QString(), format.fontPointSize(), format.fontWeight() >= QFont::Bold});
    }
    return runs;
}

// The paragraphs' texts joined by line feeds; unlike QTextDocument::toPlainText it keeps line
// separators and no-break spaces as they are.
inline QString paragraphTexts(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        texts.append(block.text());
    }
    return texts.join(u'\n');
}

inline QString plainText(const QByteArray& rtf) {
    QTextDocument document;
    readRtf(rtf, document);
    return paragraphTexts(document);
}

// Qt test mains run on the offscreen platform unless told otherwise.
template <typename TestObject>
int runTests(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tarvel::test

Q_DECLARE_METATYPE(tarvel::test::Run)
