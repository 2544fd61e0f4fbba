/*
 * Maps errno values to Russian phrases through one switch, whose default still names the number.
 */
#include "tstfile/SystemError.h"

#include <cerrno>

namespace mentrix {

// The phrases start in lower case and carry no full stop, because FileError::message() sets them
// after a colon and closes the sentence itself.
std::string systemErrorText(int error)
{
    switch (error) {
    case ENOENT: return "нет такого файла";
    case ENOTDIR: return "в пути к файлу есть что-то, что не является папкой";
    case EACCES:
    case EPERM: return "нет доступа";
    case EISDIR: return "это папка, а не файл";
    case ELOOP: return "слишком много символических ссылок подряд (возможно, ссылка указывает сама на себя)";
    case ENAMETOOLONG: return "слишком длинное имя";
    case ENOSPC: return "на диске нет места";
    case EDQUOT: return "исчерпана квота на диске";
    case EFBIG: return "файл превысил допустимый размер";
    case EROFS: return "файловая система только для чтения";
    case EIO: return "ошибка ввода-вывода: возможно, диск или носитель повреждён";
    case ENXIO:
    case ENODEV: return "устройство недоступно";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case ENOMEM: return "не хватает памяти";
    case ETXTBSY:
    case EBUSY: return "файл занят другой программой";
    // On Linux EWOULDBLOCK has this same value, and a second case for it would not compile.
    case EAGAIN: return "файл временно недоступен";
    case EINTR: return "операция прервана";
    case EINVAL: return "недопустимая операция для этого файла";
    case EOVERFLOW: return "файл слишком велик";
    case EXDEV: return "файл нельзя перенести на другой диск";
    case EEXIST: return "файл уже существует";
    case EMLINK: return "слишком много ссылок на файл";
    case ESTALE: return "файл на сетевом диске больше не доступен";
    case ETIMEDOUT: return "истекло время ожидания";
    // A file on a network mount can fail with socket errors; the group shares one phrase, as the
    // reader is told only that the disk is out of reach.
    case ENOTCONN:
    case ECONNREFUSED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH: return "сетевой диск недоступен";
    case EBADF: return "файл закрыт";
    case ESPIPE: return "файл нельзя читать с произвольного места";
    case ENOTSUP: return "операция не поддерживается этой файловой системой";
    // Reached by values without a case, 0 among them, which gives the text with «код 0».
    default: return "непредвиденная системная ошибка (код " + std::to_string(error) + ")";
    }
}

}  // namespace mentrix
