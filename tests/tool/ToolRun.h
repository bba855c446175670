/*
 * Runs mrv-tool as a child process for the tests and hands back its exit code and both output
 * streams. runTool sets up and starts the process, and finished waits for it and collects the
 * result.
 */
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// One run of mrv-tool as a separate process: its exit code (-1 when it did not end normally) and output.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline QStringList toolArguments(const std::vector<std::string>& args) {
    QStringList arguments;
    for (const std::string& a : args)
        arguments << QString::fromStdString(a);
    return arguments;
}

inline ToolRun finished(QProcess& p) {
    ToolRun r;
    // A process that fails to start, crashes or is still running after 60 seconds yields exit code
    // -1 and empty output.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

inline ToolRun runTool(const std::vector<std::string>& args, const QString& workingDirectory = QString(),
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    // With an empty directory the child keeps the caller's own.
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(MRV_TOOL_PATH), toolArguments(args));
    return finished(p);
}
