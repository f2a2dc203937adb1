/*
 * Binds a local TCP socket to a system-chosen port and reports a bind failure as a test failure.
 */
#include "support/closedport.h"

#include <gtest/gtest.h>

TClosedPort::TClosedPort()
{
    if (!fSocket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress))
        ADD_FAILURE() << "cannot bind a port: " << fSocket.errorString().toStdString();
}
