#include "Dialog/riduzioneincorso.h"

RiduzioneInCorso* RiduzioneInCorso::instance()
{
    static RiduzioneInCorso signal;
    return &signal;
}

bool RiduzioneInCorso::attiva()
{
    return instance()->m_livello > 0;
}

RiduzioneInCorso::Passo::Passo()
{
    RiduzioneInCorso* s = instance();
    if (s->m_livello++ == 0)
        emit s->runningChanged(true);
}

RiduzioneInCorso::Passo::~Passo()
{
    RiduzioneInCorso* s = instance();
    if (--s->m_livello == 0)
        emit s->runningChanged(false);
}
