#pragma once

/** Hears the codes of a window-button strip: 122 close, 120 minimise, 121 full screen. */
class winToolListener
{
public:
    virtual ~winToolListener() = default;

    /** A button of the strip was pressed and released. */
    virtual void WIN_Action (int code) = 0;
};
