// A disk that takes no more than a few bytes per file while the object lives: writes that would make
// a file larger fail as on a full disk (the process's file-size limit, its signal ignored).
#pragma once

#include <sys/resource.h>

#include <csignal>

class FullDisk
{
public:
    explicit FullDisk(rlim_t bytesPerFile)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytesPerFile;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*savedSignal_)(int) = SIG_DFL;
};
