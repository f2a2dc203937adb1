#pragma once
// The tracer control while no device answers: every trace ends with an error event.

#include "tracer/activet3.h"

class TKeinTracer : public TActiveT3
{
    Q_OBJECT

public:
    using TActiveT3::TActiveT3;

    void Start() override;
    QString GetData(qint16 aFormat) override;
};
