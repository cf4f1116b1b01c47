// The hosts of the request boards: what they say when a request is taken or
// given up, and the inn master's plea to the carrier of a famous item.
#include "resources/request_lines.h"

namespace resources {

// clang-format off
const char RequestAcceptLines[2][5][kRequestLineSize] = {
    {
        "正在等喜訊呢。",
        "這件委託案嗎？請照時辦好。",
        "是嗎，要做嗎!!就是嘛，這個委託案很合你的胃口的。",
        "想接這個委託案？哦，要是你們的話我就放心了。",
        "雖然不覺得你會失敗．．．，好吧，我拭目以待哦。",
    },
    {
        "拜託你了，千萬別失敗啊。",
        "委託這個嗎？你也是個壞蛋嘛。",
        "你沒問題吧，我拭目以待哦。",
        "要做嗎？拜託你了。",
        "別失手哦。失手的話就等死吧。",
    },
};

const char RequestGiveUpLines[2][5][kRequestLineSize] = {
    {
        "要拒絕的話，當初就不要接受委託嘛。",
        "真是的，委託人會很失望的。",
        "中途放棄？這可有損你的名聲啊。",
        "唉，我還以為你靠得住呢。",
        "既然這樣也沒辦法了，下次可要做到最後啊。",
    },
    {
        "要中止委託案？你害怕了？",
        "哼，原來是個膽小鬼。",
        "夾著尾巴逃走嗎？真難看。",
        "沒用的傢伙，別再讓我看到你。",
        "放棄？哈，我看錯你了。",
    },
};

const HardRequestPlea HardRequestPleas[kHardRequestPleas] = {
    {258, {"傳言中你是目前擁有最強大力量的人!!",
           "為了這個城鎮的和平，可否請你使用這股最強大的力量呢？"}},
    {256, {"那把劍．．．莫非是傳說中的聖劍!!",
           "擁有聖劍的你，願意接下這件沒人敢接的委託嗎？"}},
    {427, {"你的劍．．．是用傳說中的金屬鍛造的吧!!",
           "有那樣的劍，一定能完成這件沒人敢接的委託。"}},
    {437, {"那把%s!!你就是劍術大賽的冠軍吧？",
           "冠軍閣下，這件委託沒人敢接，可否請你幫忙呢？"}},
    {436, {"那件%s．．．你就是傳聞中的冠軍吧!!",
           "這件委託誰也不敢接，能不能請冠軍出手呢？"}},
    {435, {"你手上的%s，正是冠軍的象徵啊!!",
           "身為冠軍的你，肯接下這件誰都不敢接的委託嗎？"}},
    {434, {"頭上的%s!!你果然是那位冠軍!!",
           "這件委託只有冠軍才辦得到，請你務必接下。"}},
};
// clang-format on

}  // namespace resources
