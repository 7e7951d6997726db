// Checks that a saved result file reads as a spreadsheet should: CR LF line
// ends, and every series block's rows as wide as its column names.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

namespace dwello::testing {

// The rows of each series block (from its "Time (h)" line to the next empty
// line), checking on the way that every row has as many cells as the block's
// column names and that the heading line above is no wider.
inline std::vector<int> SeriesRowCounts(const QByteArray& file)
{
    EXPECT_TRUE(file.endsWith("\r\n"));
    EXPECT_EQ(file.count('\n'), file.count("\r\n"));
    const QList<QByteArray> lines = file.split('\n');
    std::vector<int> rowCounts;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].startsWith("Time (h),"))
            continue;
        const qsizetype columns = lines[i].count(',') + 1;
        EXPECT_LE(lines[i - 1].count(',') + 1, columns) << lines[i - 1].toStdString();
        int rows = 0;
        for (qsizetype j = i + 1; j < lines.size() && lines[j] != "\r" && !lines[j].isEmpty(); ++j, ++rows)
            EXPECT_EQ(lines[j].count(',') + 1, columns) << lines[j].toStdString();
        rowCounts.push_back(rows);
    }
    return rowCounts;
}

}  // namespace dwello::testing
