// transparency_diff BEFORE AFTER [COUNT]: reads the pictures of two folders
// of the generator's --png copies (palette pictures, index 0 transparent),
// pairs them by name and counts the pixels that went from transparent to
// opaque and back; lists the COUNT pictures (default 20) that changed most.
// Ends with status 1 when a folder cannot be read or a picture lacks its
// pair or changed size.
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Change {
    std::string name;
    long long toOpaque = 0, toTransparent = 0;
};

bool Transparent(const QImage& image, int x, int y)
{
    return image.format() == QImage::Format_Indexed8 ? image.pixelIndex(x, y) == 0 : qAlpha(image.pixel(x, y)) < 128;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s BEFORE_FOLDER AFTER_FOLDER [COUNT]\n", argv[0]);
        return 2;
    }
    const QDir before(QString::fromLocal8Bit(argv[1])), after(QString::fromLocal8Bit(argv[2]));
    const int count = argc == 4 ? std::atoi(argv[3]) : 20;
    const QStringList names = before.entryList({"*.png"}, QDir::Files, QDir::Name);
    const QStringList afterNames = after.entryList({"*.png"}, QDir::Files, QDir::Name);
    if (names.isEmpty() || afterNames.isEmpty()) {
        std::fprintf(stderr, "transparency_diff: no pictures in %s\n", names.isEmpty() ? argv[1] : argv[2]);
        return 1;
    }
    bool complete = names.size() == afterNames.size();
    std::vector<Change> changes;
    Change total;
    for (const QString& name : names) {
        const QImage a(before.filePath(name)), b(after.filePath(name));
        if (a.isNull() || b.isNull() || a.size() != b.size()) {
            std::fprintf(stderr, "transparency_diff: %s %s\n", qPrintable(name), b.isNull() ? "is missing or unreadable" : "changed size");
            complete = false;
            continue;
        }
        Change change{name.toStdString()};
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const bool was = Transparent(a, x, y), is = Transparent(b, x, y);
                if (was && !is) ++change.toOpaque;
                if (!was && is) ++change.toTransparent;
            }
        total.toOpaque += change.toOpaque;
        total.toTransparent += change.toTransparent;
        changes.push_back(change);
    }
    std::sort(changes.begin(), changes.end(), [](const Change& l, const Change& r) {
        return l.toOpaque + l.toTransparent > r.toOpaque + r.toTransparent;
    });
    std::printf("%d pictures: %lld pixels changed transparency, %lld became opaque, %lld transparent\n",
                static_cast<int>(changes.size()), total.toOpaque + total.toTransparent, total.toOpaque, total.toTransparent);
    for (int i = 0; i < count && i < static_cast<int>(changes.size()); ++i)
        std::printf("%8lld  (+%lld -%lld)  %s\n", changes[i].toOpaque + changes[i].toTransparent, changes[i].toOpaque,
                    changes[i].toTransparent, changes[i].name.c_str());
    return complete ? 0 : 1;
}
