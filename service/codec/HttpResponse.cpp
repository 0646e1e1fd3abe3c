#include "HttpResponse.h"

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
    const bool keep = keepAlive && !close;
    std::string text;
    text.reserve(160 + body.size());
    text += "HTTP/1.1 ";
    text += std::to_string(status);
    text += ' ';
    text += HttpReasonPhrase(status);
    text += "\r\nServer: halvane-service\r\nContent-Type: ";
    text += contentType;
    text += "\r\nContent-Length: ";
    text += std::to_string(body.size());
    text += keep ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n";
    if (!headOnly)
        text += body;
    return text;
}

} // namespace halvane::service
