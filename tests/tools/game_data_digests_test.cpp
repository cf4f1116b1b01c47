// Every file the generator writes, byte for byte: its SHA-256 against the
// list kept beside this test. The generator paints with its own arithmetic,
// so the list holds on every machine and every Qt release; a picture left
// to a library's rasterizer shows here as soon as that library draws it
// otherwise than the list's, and any change of the art shows as the files it
// changed. After a change of the art that is meant (and looked at), the test
// writes the new list next to the run folder to be copied over the old one.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>
#include <QIODeviceBase>
#include <QString>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_data.h"

namespace {

namespace fs = std::filesystem;

std::string Sha256(const fs::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return "unreadable";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex().toStdString();
}

// "digest  name" lines, as sha256sum writes them.
std::map<std::string, std::string> ReadList(const fs::path& path)
{
    std::map<std::string, std::string> digests;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t gap = line.find("  ");
        if (gap != std::string::npos) digests[line.substr(gap + 2)] = line.substr(0, gap);
    }
    return digests;
}

TEST(GameDataDigests, EveryGeneratedFileIsTheListedBytes)
{
    const fs::path listPath = VG95_DATA_DIGESTS;
    const std::map<std::string, std::string> listed = ReadList(listPath);
    ASSERT_FALSE(listed.empty()) << listPath << " lists no file";
    std::map<std::string, std::string> actual;
    for (const std::string& name : testing_support::GeneratedFiles()) actual[name] = Sha256(testing_support::RunFolder() / name);

    std::ostringstream differing;
    int count = 0;
    for (const auto& [name, digest] : actual) {
        const auto found = listed.find(name);
        if (found == listed.end()) {
            differing << "  " << name << ": not listed\n";
            ++count;
        } else if (found->second != digest) {
            differing << "  " << name << ": other bytes\n";
            ++count;
        }
    }
    for (const auto& [name, digest] : listed)
        if (!actual.count(name)) {
            differing << "  " << name << ": listed, not written\n";
            ++count;
        }
    if (count == 0) return;
    const fs::path written = testing_support::RunFolder().parent_path() / "game_data.sha256";
    std::ofstream out(written);
    for (const auto& [name, digest] : actual) out << digest << "  " << name << "\n";
    ADD_FAILURE() << count << " generated files differ from " << listPath << ":\n"
                  << differing.str() << "the run's list is in " << written;
}

}  // namespace
