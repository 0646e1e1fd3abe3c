#include "HttpResponse.h"

#include <charconv>

namespace halvane::service {

HttpResponse HttpResponse::Text(std::string body)
{
    HttpResponse response;
    response.body = std::move(body);
    return response;
}

HttpResponse HttpResponse::Error(int status)
{
    HttpResponse response;
    response.status = status;
    response.contentType = "text/plain; charset=us-ascii";
    response.body = std::to_string(status) + " " + HttpReasonPhrase(status) + "\n";
    return response;
}

const char *HttpReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Unknown";
    }
}

std::string HttpResponse::serialize(bool keepAlive, bool headOnly) const
{
    std::string text;
    serializeTo(text, keepAlive, headOnly);
    return text;
}

void HttpResponse::serializeTo(std::string &out, bool keepAlive, bool headOnly) const
{
    const bool keep = keepAlive && !close;
    char number[24];
    out.reserve(out.size() + 160 + contentType.size() + body.size());
    out += "HTTP/1.1 ";
    out.append(number, std::to_chars(number, number + sizeof number, status).ptr);
    out += ' ';
    out += HttpReasonPhrase(status);
    out += "\r\nServer: halvane-service\r\nContent-Type: ";
    out += contentType;
    out += "\r\nContent-Length: ";
    out.append(number, std::to_chars(number, number + sizeof number, body.size()).ptr);
    out += keep ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n";
    if (!headOnly)
        out += body;
}

} // namespace halvane::service
