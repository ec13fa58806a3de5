/*
 * Makes cards, fused shovels and mini plants from their names by way of three fixed lists, and
 * counts the cards a bar holds or is about to receive. A lookup scans one list for the exact name;
 * cards then go through the global module's scene instantiation, mini plants through the registry
 * that module refers to. Flights are pairs of node references, added when a card sets off, removed
 * when its flight ends, and swept before each count.
 */
#include "game/cards/Mk卡牌目录.h"

#include <algorithm>

#include "game/battle/mk.h"

const Mk卡牌目录::表& Mk卡牌目录::原版卡牌表() {
    static const 表 t = [] {
        表 v;
        // Name and path both come from the plant name: "坚果" gives "坚果卡牌" and "资源/植物/坚果/坚果卡牌".
        for (const char* 名 : {"向日葵", "豌豆射手", "双发射手", "小喷菇", "咖啡豆", "阳光菇", "坚果", "樱桃炸弹", "大喷菇",
                               "土豆雷", "寒冰射手", "火爆辣椒", "杨桃", "墓碑吞噬者", "双子向日葵", "花盆", "荷叶",
                               "猫尾草", "缠绕水草", "路灯花", "忧郁菇", "寒冰菇", "窝瓜", "机枪射手", "庆典盲盒", "模仿者"})
            v.emplace_back(std::string(名) + "卡牌", std::string("资源/植物/") + 名 + "/" + 名 + "卡牌");
        return v;
    }();
    return t;
}

const Mk卡牌目录::表& Mk卡牌目录::合成卡牌表() {
    // The usual scene is 资源/合成植物/S/N with S the card name less 卡牌; the others are spelled out.
    static const 表 t = [] {
        // Cuts the byte length of "卡牌" off the end without checking, so the name must end in it:
        // "三发射手卡牌" gives "资源/合成植物/三发射手/三发射手卡牌". The shovels lack that ending and would lose part
        // of their own name, so they are spelled out.
        auto usual = [](const std::string& 卡牌名) {
            std::string s = 卡牌名.substr(0, 卡牌名.size() - std::string("卡牌").size());
            return std::pair<std::string, std::string>(卡牌名, "资源/合成植物/" + s + "/" + 卡牌名);
        };
        表 v = {
            usual("双发射手坚果卡牌"),
            usual("双发寒冰坚果卡牌"),
            usual("绯樱土豆雷卡牌"),
            usual("辣椒土豆雷卡牌"),
            usual("忧郁杨桃卡牌"),
            {"杨桃小喷菇卡牌", "资源/合成植物/杨桃菇/杨桃小喷菇卡牌"},
            usual("毁灭菇射手卡牌"),
            {"寒冰机枪大喷菇卡牌", "资源/合成植物/寒冰大喷菇/寒冰机枪大喷菇卡牌"},
            usual("坚果吞噬者卡牌"),
            {"火爆熔岩铲子", "资源/合成植物/火爆熔岩铲/火爆熔岩铲子"},
            {"豌豆铲", "资源/合成植物/豌豆铲/豌豆铲"},
            {"阳光铲", "资源/合成植物/阳光铲/阳光铲"},
            usual("寒冰射手小推车卡牌"),
            {"保龄球射手卡牌", "资源/合成植物/坚果保龄球射手/保龄球射手卡牌"},
            usual("坚果小喷菇卡牌"),
            usual("三发射手卡牌"),
            usual("豌豆小喷菇卡牌"),
            usual("小喷豌豆射手卡牌"),
            usual("樱花炸弹卡牌"),
            usual("魅惑菇猫尾草卡牌"),
            {"樱桃保龄球射手卡牌", "资源/合成植物/坚果保龄球射手/樱桃保龄球射手/樱桃保龄球射手卡牌"},
            {"植物机甲卡牌", "资源/合成植物/超级植物/植物机甲卡牌"},
            {"双子向日葵卡牌", "资源/植物/双子向日葵/双子向日葵卡牌"},
            {"双发射手卡牌", "资源/植物/双发射手/双发射手卡牌"},
            usual("咖啡豆荷叶卡牌"),
            usual("阳光菇荷叶卡牌"),
            usual("路灯花荷叶卡牌"),
            usual("忧郁菇荷叶卡牌"),
            usual("水兵菇土豆雷卡牌"),
            usual("魅惑寒冰菇卡牌"),
            usual("水兵菇窝瓜卡牌"),
            {"机枪射手卡牌", "资源/植物/机枪射手/机枪射手卡牌"},
            usual("辣椒机枪射手卡牌"),
            usual("寒冰三发射手卡牌"),
            usual("寒冰机枪射手卡牌"),
            usual("枝合向日葵卡牌"),
        };
        return v;
    }();
    return t;
}

const Mk卡牌目录::表& Mk卡牌目录::附属植物表() {
    static const 表 t = {
        {"豌豆射手", "迷你豌豆射手"}, {"向日葵", "迷你向日葵"}, {"小喷菇", "迷你小喷菇"},
        {"阳光菇", "迷你阳光菇"},     {"坚果", "迷你坚果"},     {"土豆雷", "迷你土豆雷"},
        {"寒冰射手", "迷你寒冰射手"}, {"火爆辣椒", "迷你火爆辣椒"}, {"猫尾草", "迷你猫尾草"},
    };
    return t;
}

namespace {
// The pointer returned points into the table, which must outlive it; the static tables do.
const std::string* 查表(const Mk卡牌目录::表& t, const std::string& 名称) {
    for (auto& [k, v] : t)
        if (k == 名称) return &v;
    return nullptr;
}
} // namespace

std::unique_ptr<eng::Node> Mk卡牌目录::按表实例化(const 表& t, const std::string& 名称) {
    const std::string* 路径 = 查表(t, 名称);
    if (!路径) return nullptr;
    // The cast is unchecked, so this object must really be the Mk that derives from this class.
    return static_cast<Mk&>(*this).实例化({*路径});
}

std::unique_ptr<eng::Node> Mk卡牌目录::原版卡牌预览(const std::string& 卡牌名称) {
    return 按表实例化(原版卡牌表(), 卡牌名称);
}

std::unique_ptr<eng::Node> Mk卡牌目录::合成卡牌结果预览(const std::string& 卡牌名称) {
    return 按表实例化(合成卡牌表(), 卡牌名称);
}

std::unique_ptr<eng::Node> Mk卡牌目录::附属植物预览(const std::string& 植物名称) {
    const std::string* 模板 = 查表(附属植物表(), 植物名称);
    // Null as well when the registered node does not implement the registry interface.
    auto* 库 = dynamic_cast<附属植物库接口*>(static_cast<Mk&>(*this).对象附属植物库.get());
    if (!模板 || !库) return nullptr;
    return 库->新附属植物(*模板);
}

// --- cards in flight ---

void Mk卡牌目录::登记飞行(eng::Node* 卡牌, eng::Node* 栏) { 飞行中_.emplace_back(卡牌->ref(), 栏->ref()); }

void Mk卡牌目录::结束飞行(eng::Node* 卡牌) {
    // Entries whose card has already been freed are swept out on the same pass.
    std::erase_if(飞行中_, [卡牌](auto& f) { return !f.first.is_valid() || f.first.get() == 卡牌; });
}

int Mk卡牌目录::栏中卡牌数(eng::Node* 栏) {
    if (!栏) return 0;
    // A card freed on its way (its library scene closed) no longer counts.
    std::erase_if(飞行中_, [](auto& f) { return !f.first.is_valid() || f.first->is_queued_for_deletion(); });
    int n = 0;
    for (auto& c : 栏->children()) n += !c->is_queued_for_deletion();
    // A card already among the children whose flight has not been ended counts twice. Three
    // children, one of them being freed, plus two flights give 4.
    for (auto& f : 飞行中_) n += f.second.get() == 栏;
    return n;
}
