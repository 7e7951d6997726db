// Byte-for-byte comparison with the expected files in tests/output/golden.
// With DWELLO_UPDATE_GOLDEN set in the environment the expected file is
// rewritten instead (check the new file by eye before committing it).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace dwello::testing {

inline void ExpectGolden(const QByteArray& actual, const char* name)
{
    const QString path = QStringLiteral(DWELLO_OUTPUT_TEST_DIR "/golden/") + QString::fromLatin1(name);
    QFile file(path);
    if (qEnvironmentVariableIsSet("DWELLO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(actual);
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing " << path.toStdString();
    const QByteArray expected = file.readAll();
    if (actual == expected)
        return;
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    qsizetype line = 0;
    while (line < a.size() && line < e.size() && a[line] == e[line])
        ++line;
    ADD_FAILURE() << name << " differs first at line " << line + 1 << ":\n  written:  "
                  << (line < a.size() ? a[line].toStdString() : "(end)") << "\n  expected: "
                  << (line < e.size() ? e[line].toStdString() : "(end)");
}

}  // namespace dwello::testing
