#pragma once
// The users the input row may mention (context object "atListQMLModel"):
// rows with avaUrl, nickName and tags (picture URLs). reqAtList answers
// later with sigListReply and the number of rows, as the service does.
#include <QAbstractListModel>
#include <QStringList>

class AtListQmlModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { AvaUrl = Qt::UserRole + 1, NickName, Tags };

    explicit AtListQmlModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void reqAtList();

signals:
    void sigListReply(int size);

private:
    struct Row {
        QString avaUrl;
        QString nickName;
        QStringList tags;
    };
    QVector<Row> m_rows;
};
