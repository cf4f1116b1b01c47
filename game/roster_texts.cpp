// The texts of a record: name, title, the parents' names and the feature.
#include "game/char_roster.h"
#include "game/feature_table.h"
#include "game/text_field.h"
#include "platform/cstring.h"

namespace {

constexpr int kNameBytes = 16;
constexpr int kTitleBytes = 17;
constexpr int kParentNameBytes = 17;

}  // namespace

CString CCharRoster::GetName(int index) const
{
    // The sizeof operand is not evaluated, so Record is called once and the limit follows the
    // field's declared size.
    return ReadTextField(Record(index).Name, sizeof Record(index).Name);
}

void CCharRoster::GetName(CString& out, int index) const { out = GetName(index); }

void CCharRoster::GetTitle(CString& out, int index) const
{
    out = ReadTextField(Record(index).Title, sizeof Record(index).Title);
}

void CCharRoster::GetFatherName(CString& out, int index) const
{
    out = ReadTextField(Record(index).FatherName, sizeof Record(index).FatherName);
}

void CCharRoster::GetMotherName(CString& out, int index) const
{
    out = ReadTextField(Record(index).MotherName, sizeof Record(index).MotherName);
}

void CCharRoster::SetName(int index, const char* text)
{
    // Two limits go along: the size of the field itself and the number of text bytes allowed in
    // it.
    StoreTextField(Record(index).Name, sizeof Record(index).Name, kNameBytes, text);
}

void CCharRoster::SetTitle(int index, const char* text)
{
    StoreTextField(Record(index).Title, sizeof Record(index).Title, kTitleBytes, text);
}

void CCharRoster::SetFatherName(int index, const char* text)
{
    StoreTextField(Record(index).FatherName, sizeof Record(index).FatherName, kParentNameBytes, text);
}

void CCharRoster::SetMotherName(int index, const char* text)
{
    StoreTextField(Record(index).MotherName, sizeof Record(index).MotherName, kParentNameBytes, text);
}

void CCharRoster::GetFeatureName(CString& out, int index) const
{
    const int feature = Record(index).Feature;
    // A feature outside 0 to kFeatureCount - 1 gives an empty text instead of an index outside the
    // table.
    out = feature >= 0 && feature < kFeatureCount ? FeatureTable[feature] : "";
}

void CCharRoster::GetFamilyNamePart(CString& out, const char* name)
{
    const CString text(name);
    const int space = text.Find(' ');
    // The space stays with the family part, "Lee Ann" giving "Lee ", so that CombineNames can join
    // the parts without adding one. A name without a space has no family part.
    out = space < 0 ? CString() : text.Left(space + 1);
}

void CCharRoster::GetGivenNamePart(CString& out, const char* name)
{
    const CString text(name);
    const int space = text.Find(' ');
    // Only the first space divides, so "Lee Ann May" gives "Ann May"; a name without a space
    // counts as a given name in full.
    out = space < 0 ? text : text.Mid(space + 1);
}

// Puts the family part of first before the given part of second: "Lee Ann" and "Kim Bo" give "Lee
// Bo". When first has no family part, second is taken whole, with any family part of its own.
void CCharRoster::CombineNames(CString& out, const char* first, const char* second)
{
    CString family;
    GetFamilyNamePart(family, first);
    if (family.IsEmpty()) {
        out = second;
        return;
    }
    CString given;
    GetGivenNamePart(given, second);
    out = family + given;
}
