#pragma once
// A GNOME desktop whose settings program only notes which pane it was asked for: for the life of the
// object XDG_CURRENT_DESKTOP says GNOME and PATH holds nothing but a "gnome-control-center" script that
// appends its arguments to a file, one line per start. The program runs detached: wait for its lines.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

class FakeSettingsProgram
{
public:
    FakeSettingsProgram()
        : m_desktop(qgetenv("XDG_CURRENT_DESKTOP"))
        , m_path(qgetenv("PATH"))
    {
        QFile script(m_folder.filePath(QStringLiteral("gnome-control-center")));
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\necho \"$*\" >> '" + m_folder.filePath(QStringLiteral("panes")).toLocal8Bit() + "'\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        qputenv("PATH", m_folder.path().toLocal8Bit());
    }
    ~FakeSettingsProgram()
    {
        qputenv("XDG_CURRENT_DESKTOP", m_desktop);
        qputenv("PATH", m_path);
    }

    // The panes asked for so far, in the order their lines were written.
    QStringList panes() const
    {
        QFile file(m_folder.filePath(QStringLiteral("panes")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Waits until at least `count` panes were asked for; the panes asked for by then.
    QStringList waitForPanes(qsizetype count) const
    {
        QDeadlineTimer deadline(15000);
        while (panes().size() < count && !deadline.hasExpired())
            QThread::msleep(5);
        return panes();
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_desktop;
    QByteArray m_path;
};
