// Loading pictures from files and resources; the compressed ones are unpacked.
#include <cstring>
#include <set>
#include <string>

#include "base/dib.h"
#include "base/error_boxes.h"
#include "base/file_block.h"
#include "base/hf_format.h"
#include "base/memory_block.h"
#include "platform/file.h"
#include "platform/resources.h"
#include "platform/string_table.h"

namespace {

// An unpacked picture that isn't a whole packed bitmap is freed.
void* Checked(void* dib)
{
    if (dib && !CheckPackedDib(dib, BlockSize(dib))) {
        FreeBlock(dib);
        return nullptr;
    }
    return dib;
}

// A missing or damaged picture file is named once in a run, however often it
// is asked for: the file where it is, whatever folder was current.
void ReportUnreadable(const char* path)
{
    static std::set<std::string> reported;
    if (reported.insert(platform::ResolvePath(platform::FullPathOf(path))).second) ShowPictureReadError(path);
}

}  // namespace

void* LoadDib(const char* path)
{
    platform::CFile file;
    void* dib = file.Open(path, platform::CFile::modeRead) ? LoadDib(file) : nullptr;
    if (!dib) ReportUnreadable(path);
    return dib;
}

void* LoadDib(platform::CFile& file)
{
    return ProbeHfFile(file) ? Checked(UnpackOpenFile(file, nullptr)) : ReadDibFile(file);
}

void* LoadSpriteSet(const char* path)
{
    void* set = LoadFileBlockByName(path);
    if (set && BlockSize(set) == 0) {
        FreeBlock(set);
        set = nullptr;
    }
    if (!set) ReportUnreadable(path);
    return set;
}

void* LoadSpriteSetById(unsigned id)
{
    const char* path = platform::FindString(id);
    return LoadSpriteSet(path ? path : "");
}

void* LoadDib(unsigned resourceId)
{
    size_t size = 0;
    if (const void* bitmap = platform::FindResource(resourceId, platform::ResourceType::Bitmap, &size)) {
        void* copy = AllocBlock(size);
        std::memcpy(copy, bitmap, size);
        return Checked(copy);
    }
    const void* data = platform::FindResource(resourceId, platform::ResourceType::RcData, &size);
    if (data && ProbeHfResource(data, size)) return Checked(UnpackHf(data, size));
    return nullptr;
}

void* LoadDibFromSource(unsigned source, bool sourceIsStringId)
{
    if (!sourceIsStringId) return LoadDib(source);
    const char* path = platform::FindString(source);
    return LoadDib(path ? path : "");
}
