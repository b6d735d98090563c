#pragma once
// Reading a level's record files ("meta.json", "pose.json") without being led astray by what sits in
// their place: the last component of a path is never followed when it is a link, only a regular file is
// read (a FIFO or a device is refused without opening it for long, so nothing blocks), and never more
// than a limit, so a planted file can neither hang a reader nor fill its memory. POSIX only.
#include <QByteArray>
#include <QString>

#include <fcntl.h>

#include <stdexcept>
#include <utility>

namespace RecordFile {
// "meta.json" is a few hundred bytes; 1 MiB leaves room for any title and landmark list.
constexpr qint64 metaLimit = qint64(1) << 20;
// "pose.json" takes about 3.5 KB per frame with a body of 19 joints, so 256 MiB holds some 77,000
// frames: 43 minutes at 30 frames per second, 21 at 60; the follow-along levels are songs and routines
// of a few minutes. Parsing takes a few times the file's size in memory, which this bounds too.
constexpr qint64 poseLimit = qint64(256) << 20;

class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An open file descriptor, closed with the object.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor &operator=(Descriptor &&other) noexcept;
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor();

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The folder at path (relative to the folder at, AT_FDCWD for the working folder), opened for reading
// what is in it; not open when it is missing, is not a folder, or is a link, whatever it points at.
Descriptor openFolder(int at, const QString &path);

// The whole content of the regular file at path (relative to the folder at). Throws Error for a link,
// anything but a regular file, a file larger than maxBytes, or a failure to read.
QByteArray read(int at, const QString &path, qint64 maxBytes);
} // namespace RecordFile
