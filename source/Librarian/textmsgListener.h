#pragma once

/** Receives the answers of a prompt box. */
class textmsgListener
{
public:
    virtual ~textmsgListener() = default;

    /** A prompt was answered: context is the code of the page button that opened it, code the answer
        (1201 OK, 1200 NO, 1202 Cancel). */
    virtual void Msg_Action (int context, int code) = 0;
};
