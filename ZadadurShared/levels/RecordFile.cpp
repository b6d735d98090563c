/*
 * Loads a whole regular file into memory under a byte limit and opens folders, in both cases
 * refusing a link as the last path component. read() checks the type by path, opens, checks again
 * on the descriptor, then reads until the end of the file. Its failures leave as Error with the
 * path in front of the reason, while openFolder() returns a Descriptor that is not open.
 */
#include "levels/RecordFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace RecordFile {
namespace {
[[noreturn]] void fail(const QString &path, const QString &why)
{
    throw Error((path + QStringLiteral(": ") + why).toStdString());
}

[[noreturn]] void failWithErrno(const QString &path, int code)
{
    // ELOOP is also what open reports when O_NOFOLLOW meets a link, so both ways of finding one
    // give the same message.
    fail(path, code == ELOOP ? QStringLiteral("a symbolic link, which is not followed")
                             : QString::fromLocal8Bit(std::strerror(code)));
}

int openNoFollow(int at, const QString &path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do
        fd = ::openat(at, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    return fd;
}
} // namespace

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    if (this != &other) {
        // The descriptor held so far is closed first, or it would leak; the self-assignment test
        // keeps that from closing the one being moved.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Descriptor openFolder(int at, const QString &path)
{
    return Descriptor(openNoFollow(at, path, O_RDONLY | O_DIRECTORY));
}

QByteArray read(int at, const QString &path, qint64 maxBytes)
{
    // Looked at before opening, so that a device is never opened at all.
    struct stat info;
    if (::fstatat(at, QFile::encodeName(path).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        failWithErrno(path, errno);
    if (S_ISLNK(info.st_mode))
        failWithErrno(path, ELOOP);
    if (!S_ISREG(info.st_mode))
        fail(path, QStringLiteral("not a regular file"));

    // O_NONBLOCK: should a FIFO have taken the file's place since, opening it does not wait for a writer.
    const Descriptor file(openNoFollow(at, path, O_RDONLY | O_NONBLOCK));
    if (!file.isOpen())
        failWithErrno(path, errno);
    // Asked of the open descriptor, because the path may name another file since the first look.
    if (::fstat(file.get(), &info) != 0)
        failWithErrno(path, errno);
    if (!S_ISREG(info.st_mode))
        fail(path, QStringLiteral("not a regular file"));
    const auto tooLarge = [&] { fail(path, QStringLiteral("larger than %1 bytes").arg(maxBytes)); };
    if (info.st_size > maxBytes)
        tooLarge();

    // The size is only a hint: the file may grow while it is read.
    QByteArray data(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qint64 length = 0;
    for (;;) {
        // Growth stops at maxBytes + 1, enough to notice an excess: with a limit of 100, a buffer
        // of 61 grows to 101.
        if (length == data.size())
            data.resize(std::min<qint64>(data.size() * 2, maxBytes + 1));
        const ssize_t got = ::read(file.get(), data.data() + length, size_t(data.size() - length));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failWithErrno(path, errno);
        }
        if (got == 0)
            break;
        length += got;
        if (length > maxBytes)
            tooLarge();
    }
    data.truncate(qsizetype(length));
    return data;
}
} // namespace RecordFile
