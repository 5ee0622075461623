#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace sys {

struct HelpRequest {
    QString file;
    int context = 0;
    friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
};

// Help requests: each carries the help file and the context number of the window that asked.
// Every request is recorded; it is shown only when the help file exists.
class HelpService {
public:
    using Viewer = std::function<void(const HelpRequest&)>;

    void setHelpFile(const QString& file) { helpFile_ = file; }
    const QString& helpFile() const { return helpFile_; }

    // Returns whether the help was shown.
    bool showHelp(int context);

    const QList<HelpRequest>& requests() const { return requests_; }

    // Replaces the viewer (by default the configured help viewer command); returns the previous one.
    Viewer setViewer(Viewer viewer);

private:
    QString helpFile_;
    QList<HelpRequest> requests_;
    Viewer viewer_;
};

HelpService& help();

} // namespace sys
