// A small file system of its own for a test: a tmpfs of a few kilobytes (a disk that fills
// up) or one mounted read-only, seen by this test process alone. The process moves into a
// mount namespace of its own the first time, as root or, failing that, as the owner of a
// fresh user namespace; where neither is allowed, mount() returns false and says why.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace scratch {

inline bool writeProcFile(const char *path, const std::string &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

inline bool ownMountNamespace(QString *why)
{
    static int state = 0;  // 0 not tried, 1 done, -1 refused
    static QString reason;
    if (state == 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        bool moved = ::unshare(CLONE_NEWNS) == 0;
        if (!moved && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            moved = writeProcFile("/proc/self/setgroups", "deny")
                    && writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
                    && writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        }
        // Mounts made here must not reach the rest of the system.
        if (moved && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            moved = false;
        state = moved ? 1 : -1;
        if (!moved)
            reason = QStringLiteral("no mount namespace of its own for this process: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (state < 0 && why)
        *why = reason;
    return state > 0;
}

// Mounts a tmpfs of the size (in kilobytes) on the folder; read-only after the files have
// been put in it, when readOnly.
inline bool mount(const QString &folder, int kilobytes, QString *why)
{
    if (!ownMountNamespace(why))
        return false;
    const QByteArray where = QFile::encodeName(folder);
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        *why = QStringLiteral("tmpfs not mounted: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

inline bool makeReadOnly(const QString &folder, QString *why)
{
    const QByteArray where = QFile::encodeName(folder);
    if (::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
        *why = QStringLiteral("tmpfs not made read-only: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

inline void unmount(const QString &folder) { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); }

// While it lives, this process obeys the permission bits of files as an ordinary user does,
// also when it runs as root, and may not give a file to another user: the capabilities that
// override them leave its effective set (they stay permitted, and come back at the end).
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_CHOWN})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

}  // namespace scratch
