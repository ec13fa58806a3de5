#pragma once
// The freeze every enemy body carries (zombies and lawn obstacles alike), ticked by its status clock.
namespace eng {
class Node;
}

/// One status-clock tick of the freeze on `敌人`, nothing while none runs: the first tick plays the
/// freeze sound, each tick shows its ice overlay "冰", and the tick that reaches `结束时间` hides the
/// overlay and ends the freeze (`冻结状态` off, `冻结时间` back to 0). True on that last tick: the
/// caller then lifts what the freeze held.
bool 冻结计时一拍(eng::Node& 敌人, bool& 冻结状态, int& 冻结时间, int 结束时间);
