#include "game/scenes/敌人一览.h"

#include "engine/core/Camera.h"
#include "engine/core/Resources.h"
#include "game/battle/战场对象.h"
#include "game/zombies/父僵尸原版.h"
#include "game/plants/父植物.h"
#include "game/zombies/父障碍物.h"

using eng::Color;
using eng::Vec2;

namespace 敌人一览 {

namespace {
// In the holder's own units; the holder draws at 0.8 so three rows of each copy fit the view.
constexpr int k每行 = 16;
constexpr double k比例 = 0.8, k列宽 = 82, k行高 = 120, k左 = 48, k上 = 125;

/// Wears an enemy down so its battered looks show: accessories and obstacles to a quarter, the arm
/// gone.
void 打残(eng::Node* n) {
    if (auto* z = dynamic_cast<父僵尸原版*>(n)) {
        if (z->饰品2血量 > 0) {
            z->饰品2血量 = z->饰品2最大血量 / 4;
            z->_饰品2贴图变化();
        }
        if (z->饰品1血量 > 0) {
            z->饰品1血量 = z->饰品1最大血量 / 4;
            z->_饰品1贴图变化();
        }
        z->血量 = 150;
        z->_换头贴图变化();
        z->_掉手();
    } else if (auto* o = dynamic_cast<父障碍物*>(n)) {
        o->血量 = o->最大血量 / 4;
        o->_贴图变化();
    } else if (auto* p = dynamic_cast<父植物*>(n)) {
        p->血量 = p->最大血量 / 4;
    }
}

/// The lineup's root: lays every template out twice and batters the second copies once ready.
class 一览场景 : public eng::Node2D {
    ENG_NODE(一览场景)
public:
    一览场景() : eng::Node2D("敌人一览") {}
    std::vector<eng::Ref<eng::Node>> 待打残;

protected:
    一览场景(const 一览场景&) = default;
    void on_ready() override {
        for (auto& r : 待打残)
            if (auto* n = r.get()) 打残(n);
        // Everyone stands where it was put (a cannon imp would drive off even in the preview).
        if (auto* holder = find_child_named("僵尸预览"))
            for (auto& c : holder->children()) c->set_process(false);
    }
};
} // namespace

const std::vector<std::string>& 模板() {
    static const std::vector<std::string> t = {
        "资源/僵尸/普通僵尸/普通僵尸",
        "资源/僵尸/路障僵尸/路障僵尸",
        "资源/僵尸/铁桶僵尸/铁桶僵尸",
        "资源/僵尸/铁门僵尸/铁门僵尸",
        "资源/僵尸/旗帜僵尸/旗帜僵尸",
        "资源/僵尸/胡子僵尸/胡子僵尸",
        "资源/僵尸/撑杆僵尸/撑杆僵尸",
        "资源/僵尸/小鬼僵尸/小鬼僵尸",
        "资源/僵尸/读报僵尸/读报僵尸",
        "资源/僵尸/鸭子僵尸/鸭子僵尸",
        "资源/僵尸/海豚僵尸/海豚僵尸",
        "资源/僵尸/潜水僵尸/潜水僵尸",
        "资源/合成僵尸/庆典帽僵尸/庆典帽僵尸",
        "资源/合成僵尸/庆典蛋糕僵尸/庆典蛋糕僵尸",
        "资源/合成僵尸/坚果僵尸/坚果僵尸",
        "资源/合成僵尸/寒冰盾僵尸/寒冰盾僵尸",
        "资源/合成僵尸/坚果盾僵尸/坚果盾僵尸",
        "资源/合成僵尸/印第安僵尸/印第安僵尸",
        "资源/合成僵尸/豌豆僵尸/豌豆僵尸",
        "资源/合成僵尸/杨桃僵尸/杨桃僵尸",
        "资源/合成僵尸/特工小鬼僵尸/特工小鬼僵尸",
        "资源/合成僵尸/小鬼鸡僵尸/小鬼鸡僵尸",
        "资源/合成僵尸/魔法尸/魔法尸",
        "资源/合成僵尸/海豚潜水僵尸/海豚潜水僵尸",
        "资源/合成僵尸/海豚潜水僵尸/海豚潜水僵尸潜水分身",
        "资源/合成僵尸/冰魔法僵尸/冰魔法僵尸",
        "资源/合成僵尸/小推车小鬼僵尸/小推车小鬼僵尸",
        "资源/合成僵尸/加农炮小鬼僵尸/加农炮小鬼僵尸",
        "资源/合成僵尸/潜水艇僵尸/潜水艇僵尸",
        "资源/合成僵尸/海豚潜水僵尸/海豚",
        "资源/障碍物/路障障碍物/路障障碍物",
        "资源/障碍物/铁桶障碍物/铁桶障碍物",
        "资源/障碍物/铁门障碍物/铁门障碍物",
        "资源/障碍物/报纸障碍物/报纸障碍物",
        "资源/障碍物/橄榄帽障碍物/橄榄帽障碍物",
        "资源/障碍物/矿工帽障碍物/矿工帽障碍物",
        "资源/障碍物/草丛障碍物/草丛障碍物",
        "资源/障碍物/黄鸭障碍物/黄鸭障碍物",
        "资源/障碍物/随机罐子/随机罐子障碍物",
        "资源/障碍物/小丑盒障碍物/小丑盒障碍物",
        "资源/野生植物/野生寒冰菇/野生寒冰菇",
    };
    return t;
}

void 注册(eng::ResourceRegistry& 表) {
    表.add(路径, [&表] {
        auto root = std::make_unique<一览场景>();
        root->make_child<eng::Camera2D>("Camera2D")->set_position({0, 0});
        auto* bg = root->make_child<eng::Node2D>("背景");
        bg->look.rect({0, 0, 1066, 600}, Color::rgb8(84, 140, 70));
        bg->look.text({533, 8}, "敌人一览：上为完好，下为受损", 14, Color{1, 1, 1, 1}, eng::TextAlign::Center);
        bg->set_z_index(-10);
        // Standing in the preview holder, every enemy only idles.
        auto* holder = root->make_child<eng::Node2D>("僵尸预览");
        holder->set_scale({k比例, k比例});
        // The wild ice-shroom is a plant: in its own preview holder it only sways.
        auto* 植物holder = root->make_child<eng::Node2D>("植物预览");
        植物holder->set_scale({k比例, k比例});
        const auto& paths = 模板();
        // Each enemy takes one slot, a cart or the submarine two; a row holds 16 slots.
        auto 宽 = [](const std::string& p) {
            return p.find("小鬼僵尸/") != std::string::npos && p.find("小推车") != std::string::npos ? 2
                   : p.find("加农炮") != std::string::npos || p.find("潜水艇") != std::string::npos ? 2
                                                                                                 : 1;
        };
        int 槽数 = 0;
        for (auto& p : paths) 槽数 += 宽(p);
        const int 行数 = (槽数 + k每行 - 1) / k每行;
        for (int copy = 0; copy < 2; ++copy) {
            int 槽 = 0;
            for (const std::string& p : paths) {
                const int w = 宽(p);
                if (槽 % k每行 + w > k每行) 槽 += k每行 - 槽 % k每行;
                if (!表.has(p)) continue;
                auto made = 表.instantiate(p);
                auto* n = dynamic_cast<eng::Node2D*>(made.get());
                if (!n) continue;
                n->set_position({k左 + (槽 % k每行 + (w - 1) * 0.5) * k列宽, k上 + (copy * 行数 + 槽 / k每行) * k行高});
                槽 += w;
                if (copy == 1) root->待打残.push_back(n->ref());
                (dynamic_cast<父植物*>(n) ? 植物holder : holder)->add_child(std::move(made));
            }
        }
        return std::unique_ptr<eng::Node>(root.release());
    });
}

} // namespace 敌人一览
