#pragma once
// What the spliced sunflower's head offers the lawn cell: a card dropped on the planted sunflower
// colours one of its five petals instead of attaching a mini plant (the head implements it).
struct 枝合向日葵花瓣 {
    virtual ~枝合向日葵花瓣() = default;
    /// All five petals coloured; the head then shows its own tip.
    virtual bool _已种满() = 0;
    virtual void _花瓣变绿() = 0;
    virtual void _花瓣变黄() = 0;
    virtual void _花瓣变红() = 0;
    virtual void _花瓣变橘黄() = 0;
    virtual void _花瓣变土黄() = 0;
    virtual void _随机获得两种花瓣() = 0;
};
