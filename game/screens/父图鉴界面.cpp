/*
 * Presents the almanac screen to mk as a battle scene and swaps the page shown. The constructor
 * fixes the lawn settings, entering the tree registers the screen, and the page step finds a page
 * by a name built from the current subject's.
 */
#include "game/screens/父图鉴界面.h"

#include "game/battle/mk.h"
#include "game/battle/战场对象.h"

namespace {
void 全部替换(std::string& s, const std::string& from, const std::string& to) {
    // Resumes after the inserted text, so a replacement is not scanned again; `from` must not be
    // empty.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}
} // namespace

父图鉴界面::父图鉴界面(std::string name, std::string 类型) : eng::Node2D(std::move(name)), 图鉴类型(std::move(类型)) {
    // Qualified because the constructor's parameter 类型 hides the base member.
    场景属性::类型 = "图鉴界面";
    游戏进程 = "选卡";
    关卡类型 = "传送带";
    白天 = true;
    行数类型 = "5";
}

void 父图鉴界面::on_enter_tree() {
    Mk* m = mk();
    if (!m) return;
    m->场景 = ref();
    m->子弹 = eng::Ref<eng::Node>(get_node_or_null("子弹"));
    m->阳光值 = static_cast<int>(预览阳光);
}

eng::Node* 父图鉴界面::预览容器(const std::string& 名称) { return get_node_or_null(名称); }

eng::Vec2 父图鉴界面::标记位置() const {
    auto* marker = get<eng::Node2D>("预览位置");
    return marker ? marker->global_position() : global_position();
}

std::string 父图鉴界面::页名(const std::string& 图鉴类型, std::string 名称) {
    if (图鉴类型 == "附属植物") {
        // On the mini-plant screen 父迷你X头 becomes 附属X头, then 附属X, and the page is 附属X图鉴内容.
        全部替换(名称, "父迷你", "附属");
        全部替换(名称, "头", "");
    }
    return 名称 + "图鉴内容";
}

void 父图鉴界面::_显示对应图鉴内容() {
    eng::Node* 内容 = get_node_or_null("图鉴内容");
    Mk* m = mk();
    if (!内容 || !m) return;
    m->隐藏子节点(内容);
    // Reset before the lookups, so a missing subject or page leaves no stale reference.
    对应图鉴内容.reset();
    auto* 对象 = dynamic_cast<战场对象*>(当前对象.get());
    if (!对象) return;
    auto* 页 = dynamic_cast<eng::Node2D*>(内容->find_child_named(页名(图鉴类型, 对象->名称)));
    if (!页) return;
    对应图鉴内容 = 页->ref();
    页->show();
    页->set_position(页面位置);
}
