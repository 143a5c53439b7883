#include "tools/fareunit_tool/feed_table.h"

#include "tools/fareunit_tool/csv_reader.h"

std::optional<FeedProblem> readFeedFile(const QString& file, QByteArrayView bytes,
                                        std::span<const FeedColumn> columns,
                                        const FeedRowVisitor& visit) {
    int badLine = 0;
    const std::optional<QString> text = decodeUtf8Text(bytes, badLine);
    if (!text)
        return FeedProblem{
            file, badLine, {}, QStringLiteral("UTF-8 として読めないバイトがあります。")};

    bool headerRead = false;
    std::vector<int> where;  // header position of each column asked for, -1 when absent
    std::optional<FeedProblem> problem;
    const std::optional<CsvError> csvError = forEachCsvRow(*text, [&](CsvRow&& row) {
        if (!headerRead) {
            headerRead = true;
            for (const FeedColumn& c : columns) {
                int found = -1;
                for (std::size_t i = 0; i < row.fields.size() && found < 0; ++i)
                    if (row.fields[i].text.trimmed() == QStringView(c.name))
                        found = static_cast<int>(i);
                if (found < 0 && c.required) {
                    problem =
                        FeedProblem{file, row.line, QString::fromUtf16(c.name),
                                    QStringLiteral("見出しの行に列 %1 がありません。").arg(c.name)};
                    return false;
                }
                where.push_back(found);
            }
            return true;
        }
        FeedRow out{row.line, {}};
        out.values.reserve(where.size());
        for (int at : where)
            out.values.push_back(at >= 0 && static_cast<std::size_t>(at) < row.fields.size()
                                     ? std::move(row.fields[static_cast<std::size_t>(at)].text)
                                     : QString());
        problem = visit(out);
        return !problem;
    });
    if (csvError)
        return FeedProblem{file,
                           csvError->line,
                           {},
                           QStringLiteral("%1 文字目: %2")
                               .arg(QString::number(csvError->column), csvError->message)};
    if (problem) return problem;
    if (!headerRead)
        return FeedProblem{
            file, 0, {}, QStringLiteral("空のファイルです（見出しの行がありません）。")};
    return std::nullopt;
}

std::optional<qint64> feedInteger(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const bool sign = i == 0 && (c == u'-' || c == u'+') && t.size() > 1;
        if (!sign && (c < u'0' || c > u'9')) return std::nullopt;
    }
    bool ok = false;
    const qint64 value = t.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<FeedProblem> readFeedFileOf(const FeedFiles& files, const QString& name,
                                          std::span<const FeedColumn> columns,
                                          const FeedRowVisitor& visit) {
    const FeedFile file = files(name);
    if (!file.found)
        return FeedProblem{name, 0, {}, QStringLiteral("GTFS データにこのファイルがありません。")};
    if (!file.problem.isEmpty()) return FeedProblem{name, 0, {}, file.problem};
    return readFeedFile(name, file.bytes, columns, visit);
}

FeedProblem wrongFeedValue(const QString& file, int line, const QString& field, const QString& text,
                           const QString& expected) {
    return FeedProblem{file, line, field,
                       QStringLiteral("「%1」は%2ではありません。").arg(text, expected)};
}
