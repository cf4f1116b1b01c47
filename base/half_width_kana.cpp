#include "base/half_width_kana.h"

#include <cstdint>
#include <iterator>

#include "platform/cstring.h"

namespace {

// Full-width katakana in Shift-JIS, in table order. The first 57 codes turn
// into the half-width byte at the same place of kHalfWidth; codes 57-86 into
// kHalfWidth[i - 57] and a voicing mark; codes 87-91 into kHalfWidth[i - 62]
// and a semi-voicing mark. Repeated codes never match past their first place.
const uint16_t kFullWidth[92] = {
    // ア イ ウ エ オ カ キ ク ケ コ サ シ ス セ ソ タ チ ツ テ ト
    0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E, 0x8350, 0x8352,
    0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360, 0x8363, 0x8365, 0x8367,
    // ナ ニ ヌ ネ ノ ハ ヒ フ ヘ ホ マ ミ ム メ モ ヤ ユ ヨ ラ リ ル レ ロ ワ ヲ ン
    0x8369, 0x836A, 0x836B, 0x836C, 0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A,
    0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389, 0x838A,
    0x838B, 0x838C, 0x838D, 0x838F, 0x8392, 0x8393,
    // ァ ィ ゥ ェ ォ ャ ュ ョ ッ ー, two spaces
    0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362, 0x815B, 0x2020,
    // ア イ ヴ エ オ ガ ギ グ ゲ ゴ ザ ジ ズ ゼ ゾ ダ ヂ ヅ デ ド
    0x8341, 0x8343, 0x8394, 0x8347, 0x8349, 0x834B, 0x834D, 0x834F, 0x8351, 0x8353,
    0x8355, 0x8357, 0x8359, 0x835B, 0x835D, 0x835F, 0x8361, 0x8364, 0x8366, 0x8368,
    // ナ ニ ヌ ネ ノ バ ビ ブ ベ ボ
    0x8369, 0x836A, 0x836B, 0x836C, 0x836D, 0x836F, 0x8372, 0x8375, 0x8378, 0x837B,
    // パ ピ プ ペ ポ
    0x8370, 0x8373, 0x8376, 0x8379, 0x837C,
};

// JIS X 0201 half-width katakana: ｱ..ﾜ ｦ ﾝ ｧ..ｯ ｰ and a space.
const unsigned char kHalfWidth[57] = {
    0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE,
    0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xA6,
    0xDD, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF, 0xB0, 0x20,
};

const int kVoicedFirst = 57;
const int kSemiVoicedFirst = 87;
const int kSemiVoicedOutputOffset = 25;  // パ..ポ become ﾊ..ﾎ

// The two code page 950 bytes that stand in for the voicing marks.
const char kVoicedMark[] = "\xA1\xA9";
const char kSemiVoicedMark[] = "\xA1\x43";

}  // namespace

void ToHalfWidthKana(CString& text)
{
    CString result;
    const int pairs = text.GetLength() / 2;
    for (int i = 0; i < pairs; ++i) {
        const unsigned char first = static_cast<unsigned char>(text[2 * i]);
        const unsigned char second = static_cast<unsigned char>(text[2 * i + 1]);
        if (first == ' ') break;
        const uint16_t code = static_cast<uint16_t>(first << 8 | second);
        int entry = 0;
        while (entry < static_cast<int>(std::size(kFullWidth)) && kFullWidth[entry] != code) ++entry;
        if (entry < kVoicedFirst) {
            result += static_cast<char>(kHalfWidth[entry]);
        } else if (entry < kSemiVoicedFirst) {
            result += static_cast<char>(kHalfWidth[entry - kVoicedFirst]);
            result += kVoicedMark;
        } else if (entry < static_cast<int>(std::size(kFullWidth))) {
            result += static_cast<char>(kHalfWidth[entry - kSemiVoicedFirst + kSemiVoicedOutputOffset]);
            result += kSemiVoicedMark;
        } else {
            result += static_cast<char>(first);
            result += static_cast<char>(second);
        }
    }
    text = result;
}
