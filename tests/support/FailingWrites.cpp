/*
 * Makes writes into a folder fail while a callback runs, choosing the method by trying to create a
 * probe file.
 */
#include "FailingWrites.h"

#include <csignal>
#include <sys/resource.h>

namespace testsupport
{
    void withWritesFailingIn (const juce::File& folder, const std::function<void()>& action)
    {
        folder.setReadOnly (true);

        const auto probe = folder.getChildFile ("probe");
        const bool folderStopsWrites = !probe.create().wasOk();
        rlimit previous{};
        getrlimit (RLIMIT_FSIZE, &previous);
        // Going over the file-size limit raises SIGXFSZ, which ends the process by default; when
        // ignored, the write returns an error instead.
        auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        if (!folderStopsWrites)
        {
            probe.deleteFile();
            rlimit small = previous;
            small.rlim_cur = 64;
            setrlimit (RLIMIT_FSIZE, &small);
        }

        action();

        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
        folder.setReadOnly (false);
    }
} // namespace testsupport
