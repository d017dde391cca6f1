#pragma once

#include "support/Testing.h"

#include <QProcess>

namespace nexavo {

/// Runs a program to its end, which must be a success, and gives what it printed.
inline QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60'000) && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// A program that serves a test and is stopped with it.
class BackgroundProgram : public QProcess
{
public:
    BackgroundProgram(const QString& program, const QStringList& arguments) { start(program, arguments); }

    ~BackgroundProgram() override
    {
        kill();
        waitForFinished();
    }

    QString nextLine()
    {
        EXPECT_TRUE(waitUntil([this] { return canReadLine(); })) << readAllStandardError().toStdString();
        return QString::fromUtf8(readLine()).trimmed();
    }
};

} // namespace nexavo
