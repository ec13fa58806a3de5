/*
 * Turns the help pages by finding the button's present picture in the page list, so that picture
 * is the only page state.
 */
#include "game/screens/帮助界面.h"

#include "game/battle/yxmk.h"
#include "game/screens/界面图片.h"

void 帮助界面::on_ready() {
    if (auto* b = get<eng::BaseButton>("内容按钮")) b->button_down.connect([this] { _on_内容按钮_button_down(); }, this);
    if (auto* b = get<eng::BaseButton>("返回按钮")) b->button_down.connect([this] { _on_返回按钮_button_down(); }, this);
}

void 帮助界面::_on_内容按钮_button_down() {
    auto* b = get<图片按钮>("内容按钮");
    if (!b) return;
    for (int i = 0; i < 4; ++i)
        if (b->纹理() == 页[i]) {
            // On the fourth page i is 3, and (3 + 1) % 4 gives 0, the first page.
            b->设置纹理(页[(i + 1) % 4]);
            // Without this return the next pass would match the picture just set and turn the page
            // again.
            return;
        }
}

void 帮助界面::_on_返回按钮_button_down() {
    if (auto* y = yxmk()) y->播放普通按钮音效();
    hide();
}
